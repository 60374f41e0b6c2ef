#pragma once

#include "CoreMinimal.h"
#include "UObject/Struct.h"

#include <new>

struct FDateTime;
struct FSoftObjectPath;

/** A USTRUCT or one of the engine's core structs. */
class COREUOBJECT_API UScriptStruct : public UStruct
{
	DECLARE_CLASS(UScriptStruct, UStruct, COREUOBJECT_API)

public:
	/** The C++ operations of the native type behind the struct. */
	struct ICppStructOps
	{
		ICppStructOps(int32 InSize, int32 InAlignment)
			: Size(InSize)
			, Alignment(InAlignment)
		{
		}
		virtual ~ICppStructOps() = default;

		virtual void Construct(void* Dest) = 0;
		virtual void Destruct(void* Dest) = 0;
		virtual void Copy(void* Dest, const void* Src, int32 ArrayDim) = 0;
		/** False when the type has no operator==; the struct then compares property by property. */
		virtual bool Identical(const void* A, const void* B, bool& bOutResult) = 0;

		int32 GetSize() const { return Size; }
		int32 GetAlignment() const { return Alignment; }

	private:
		int32 Size;
		int32 Alignment;
	};

	template<class CPPSTRUCT>
	struct TCppStructOps final : ICppStructOps
	{
		TCppStructOps()
			: ICppStructOps(sizeof(CPPSTRUCT), alignof(CPPSTRUCT))
		{
		}
		void Construct(void* Dest) override { ::new (Dest) CPPSTRUCT(); }
		void Destruct(void* Dest) override { static_cast<CPPSTRUCT*>(Dest)->~CPPSTRUCT(); }
		void Copy(void* Dest, const void* Src, int32 ArrayDim) override
		{
			for (int32 Index = 0; Index < ArrayDim; ++Index)
			{
				static_cast<CPPSTRUCT*>(Dest)[Index] = static_cast<const CPPSTRUCT*>(Src)[Index];
			}
		}
		bool Identical(const void* A, const void* B, bool& bOutResult) override
		{
			if constexpr (requires(const CPPSTRUCT& X) { { X == X } -> std::convertible_to<bool>; })
			{
				bOutResult = *static_cast<const CPPSTRUCT*>(A) == *static_cast<const CPPSTRUCT*>(B);
				return true;
			}
			else
			{
				return false;
			}
		}
	};

	~UScriptStruct() override;

	/** Takes ownership; sizes the struct from the C++ type. */
	void SetCppStructOps(ICppStructOps* InCppStructOps);
	ICppStructOps* GetCppStructOps() const { return CppStructOps; }

	/** Zeroes and default-constructs ArrayDim values at Dest. */
	void InitializeStruct(void* Dest, int32 ArrayDim = 1) const;
	void DestroyStruct(void* Dest, int32 ArrayDim = 1) const;
	void CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const;
	/** The C++ operator== when the type has one, else every property Identical. */
	bool CompareScriptStruct(const void* A, const void* B, uint32 PortFlags) const;

private:
	ICppStructOps* CppStructOps = nullptr;
};

/** The UScriptStruct of T: T::StaticStruct() for USTRUCTs, a specialisation for the engine's core structs. */
template<class T>
struct TBaseStructure
{
	static UScriptStruct* Get() { return T::StaticStruct(); }
};

#define UE_DECLARE_CORE_STRUCT(Type) \
	template<> \
	struct TBaseStructure<Type> \
	{ \
		COREUOBJECT_API static UScriptStruct* Get(); \
	};

UE_DECLARE_CORE_STRUCT(FVector)
UE_DECLARE_CORE_STRUCT(FVector2D)
UE_DECLARE_CORE_STRUCT(FVector2f)
UE_DECLARE_CORE_STRUCT(FRotator)
UE_DECLARE_CORE_STRUCT(FQuat)
UE_DECLARE_CORE_STRUCT(FTransform)
UE_DECLARE_CORE_STRUCT(FLinearColor)
UE_DECLARE_CORE_STRUCT(FColor)
UE_DECLARE_CORE_STRUCT(FIntPoint)
UE_DECLARE_CORE_STRUCT(FGuid)
UE_DECLARE_CORE_STRUCT(FDateTime)
UE_DECLARE_CORE_STRUCT(FSoftObjectPath)

#undef UE_DECLARE_CORE_STRUCT

template<class T>
UScriptStruct* StaticStruct()
{
	return TBaseStructure<T>::Get();
}
