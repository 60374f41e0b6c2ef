#pragma once

#include "CoreMinimal.h"
#include "UObject/PropertyTypeTraits.h"

#include <array>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

/** How a typed content callable is matched against a reflected function and called with its parameter block. */
namespace UE::Content::Private
{
	/** Return and parameter types of a lambda, functor or function pointer. */
	template<class F>
	struct TCallableSignature : TCallableSignature<decltype(&F::operator())>
	{
	};
	template<class R, class... A>
	struct TCallableSignature<R (*)(A...)>
	{
		using FReturn = R;
		using FArgs = std::tuple<A...>;
	};
	template<class C, class R, class... A>
	struct TCallableSignature<R (C::*)(A...)> : TCallableSignature<R (*)(A...)>
	{
	};
	template<class C, class R, class... A>
	struct TCallableSignature<R (C::*)(A...) const> : TCallableSignature<R (*)(A...)>
	{
	};

	/** A property made from the C++ type T, compared with reflected properties through FProperty::SameType. */
	template<class T>
	std::unique_ptr<FProperty> MakeTypeProbe()
	{
		return std::unique_ptr<FProperty>(UE::CodeGen::NewProperty<std::remove_cvref_t<T>>(FFieldVariant(), NAME_None, 0, CPF_None));
	}

	/** Where each parameter, and the return value, sits in the function's parameter block. */
	struct FParmsLayout
	{
		TArray<int32> ParamOffsets;
		int32 ReturnOffset = INDEX_NONE;
	};

	/** The same offsets held in place, so that a call reads them without a bounds check or a pointer chase. */
	template<size_t NumParams>
	struct TParmOffsets
	{
		explicit TParmOffsets(const FParmsLayout& Layout)
			: ReturnOffset(Layout.ReturnOffset)
		{
			for (size_t Index = 0; Index < NumParams; ++Index)
			{
				ParamOffsets[Index] = Layout.ParamOffsets[static_cast<int32>(Index)];
			}
		}

		std::array<int32, NumParams> ParamOffsets;
		int32 ReturnOffset;
	};

	template<class Arg>
	std::remove_cvref_t<Arg>& ParmAt(uint8* Parms, int32 Offset)
	{
		return *reinterpret_cast<std::remove_cvref_t<Arg>*>(Parms + Offset);
	}

	/** Parameters bind to the block itself, so a reference parameter writes the out value in place. */
	template<class TSelf, class Ret, class... Args, class F, size_t... Index>
	void InvokeWithParms(F& Body, UObject* Context, uint8* Parms, const TParmOffsets<sizeof...(Args)>& Offsets, std::index_sequence<Index...>)
	{
		TSelf* Self = static_cast<TSelf*>(Context);
		if constexpr (std::is_void_v<Ret>)
		{
			Body(Self, ParmAt<Args>(Parms, Offsets.ParamOffsets[Index])...);
		}
		else
		{
			ParmAt<Ret>(Parms, Offsets.ReturnOffset) = Body(Self, ParmAt<Args>(Parms, Offsets.ParamOffsets[Index])...);
		}
	}
}
