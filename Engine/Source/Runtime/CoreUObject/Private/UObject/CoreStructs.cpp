/*
 * Describes the basic maths, colour, identifier, date and path structs to the reflection system.
 * For each one, the macro defines a getter that builds the UScriptStruct on first use, and a
 * static registrar that queues that getter for startup. The field lists give each property's type,
 * name and byte offset, so they have to follow the C++ declarations by hand.
 */
#include "Misc/DateTime.h"
#include "UObject/GeneratedCppIncludes.h"
#include "UObject/SoftObjectPath.h"

#include <cstddef>
#include <type_traits>

// The engine's own structs: no header the tool reads declares them, so they are registered here by hand.

#pragma GCC diagnostic ignored "-Winvalid-offsetof"

namespace
{
	const TCHAR* const CoreUObjectPackageName = TEXT("/Script/CoreUObject");

	// T must match the C++ type of the member, since the property reads and writes memory at
	// Offset as a T. All fields share the same flags: editable, visible to Blueprints and included
	// in save games.
	template<class T>
	void AddField(UScriptStruct* Struct, const TCHAR* Name, SIZE_T Offset)
	{
		UE::CodeGen::AddProperty<T>(Struct, {Name, static_cast<int32>(Offset), CPF_Edit | CPF_BlueprintVisible | CPF_SaveGame, {}});
	}
}

// Keeps the path struct's field list in a named type, which the macro use at the end of the file
// calls.
struct Z_Construct_UScriptStruct_FSoftObjectPath_Statics
{
	static void Register(UScriptStruct* Struct)
	{
		AddField<FName>(Struct, TEXT("AssetPathName"), offsetof(FSoftObjectPath, AssetPathName));
		AddField<FString>(Struct, TEXT("SubPathString"), offsetof(FSoftObjectPath, SubPathString));
	}
};

// The function-local static means that the getter can be called directly, before the queue has
// run, and still builds the struct just once. The null argument stands for no super struct, and
// the trailing arguments become the body of the callback that adds the fields, with S as the
// struct. That callback captures nothing; the package name is reachable because it has namespace
// scope.
#define IMPLEMENT_CORE_STRUCT(Type, Name, ...) \
	UScriptStruct* TBaseStructure<Type>::Get() \
	{ \
		static UScriptStruct* const Struct = UE::CodeGen::ConstructNativeStruct<Type>( \
			{TEXT(#Name), CoreUObjectPackageName, nullptr, [](UScriptStruct* S) { __VA_ARGS__ }, {}}); \
		return Struct; \
	} \
	static const UE::CodeGen::FRegisterCompiledInObject Z_Register_CoreStruct_##Name(&TBaseStructure<Type>::Get);

// The offsets come from offsetof, so the order of the lines sets the order in which properties are
// added, not where they lie in memory.
IMPLEMENT_CORE_STRUCT(FVector, Vector,
	AddField<double>(S, TEXT("X"), offsetof(FVector, X));
	AddField<double>(S, TEXT("Y"), offsetof(FVector, Y));
	AddField<double>(S, TEXT("Z"), offsetof(FVector, Z));)

IMPLEMENT_CORE_STRUCT(FVector2D, Vector2D,
	AddField<double>(S, TEXT("X"), offsetof(FVector2D, X));
	AddField<double>(S, TEXT("Y"), offsetof(FVector2D, Y));)

IMPLEMENT_CORE_STRUCT(FVector2f, Vector2f,
	AddField<float>(S, TEXT("X"), offsetof(FVector2f, X));
	AddField<float>(S, TEXT("Y"), offsetof(FVector2f, Y));)

IMPLEMENT_CORE_STRUCT(FRotator, Rotator,
	AddField<double>(S, TEXT("Pitch"), offsetof(FRotator, Pitch));
	AddField<double>(S, TEXT("Yaw"), offsetof(FRotator, Yaw));
	AddField<double>(S, TEXT("Roll"), offsetof(FRotator, Roll));)

IMPLEMENT_CORE_STRUCT(FQuat, Quat,
	AddField<double>(S, TEXT("X"), offsetof(FQuat, X));
	AddField<double>(S, TEXT("Y"), offsetof(FQuat, Y));
	AddField<double>(S, TEXT("Z"), offsetof(FQuat, Z));
	AddField<double>(S, TEXT("W"), offsetof(FQuat, W));)

// FTransform's members are private: Rotation, Translation, Scale3D in that order. Without padding between them
// (the sizes add up), each sits right after the one before.
static_assert(std::is_standard_layout_v<FTransform> && sizeof(FTransform) == sizeof(FQuat) + 2 * sizeof(FVector));
// The offsets are running sums of the member sizes. With a 32-byte FQuat and a 24-byte FVector
// they are 0, 32 and 56, for a total of 80. Reordering the private members would still satisfy the
// assertion above, so these lines must be changed along with them.
IMPLEMENT_CORE_STRUCT(FTransform, Transform,
	AddField<FQuat>(S, TEXT("Rotation"), 0);
	AddField<FVector>(S, TEXT("Translation"), sizeof(FQuat));
	AddField<FVector>(S, TEXT("Scale3D"), sizeof(FQuat) + sizeof(FVector));)

IMPLEMENT_CORE_STRUCT(FLinearColor, LinearColor,
	AddField<float>(S, TEXT("R"), offsetof(FLinearColor, R));
	AddField<float>(S, TEXT("G"), offsetof(FLinearColor, G));
	AddField<float>(S, TEXT("B"), offsetof(FLinearColor, B));
	AddField<float>(S, TEXT("A"), offsetof(FLinearColor, A));)

IMPLEMENT_CORE_STRUCT(FColor, Color,
	AddField<uint8>(S, TEXT("B"), offsetof(FColor, B));
	AddField<uint8>(S, TEXT("G"), offsetof(FColor, G));
	AddField<uint8>(S, TEXT("R"), offsetof(FColor, R));
	AddField<uint8>(S, TEXT("A"), offsetof(FColor, A));)

IMPLEMENT_CORE_STRUCT(FIntPoint, IntPoint,
	AddField<int32>(S, TEXT("X"), offsetof(FIntPoint, X));
	AddField<int32>(S, TEXT("Y"), offsetof(FIntPoint, Y));)

IMPLEMENT_CORE_STRUCT(FGuid, Guid,
	AddField<uint32>(S, TEXT("A"), offsetof(FGuid, A));
	AddField<uint32>(S, TEXT("B"), offsetof(FGuid, B));
	AddField<uint32>(S, TEXT("C"), offsetof(FGuid, C));
	AddField<uint32>(S, TEXT("D"), offsetof(FGuid, D));)

// Ticks is FDateTime's only member, so a standard-layout FDateTime holds it at offset 0.
static_assert(std::is_standard_layout_v<FDateTime> && sizeof(FDateTime) == sizeof(int64));
// The size check also guarantees that an int64 property covers the whole struct and does not reach
// past it.
IMPLEMENT_CORE_STRUCT(FDateTime, DateTime,
	AddField<int64>(S, TEXT("Ticks"), 0);)

IMPLEMENT_CORE_STRUCT(FSoftObjectPath, SoftObjectPath,
	Z_Construct_UScriptStruct_FSoftObjectPath_Statics::Register(S);)
