/*
 * Casts between object and interface pointers using reflected classes rather than C++ RTTI. Each
 * cast first reduces its source to the underlying object, then asks that object's class whether
 * the target fits. The TObjectPtr overloads unwrap the pointer and forward to the raw-pointer
 * forms.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"

#include <type_traits>

namespace UE::CoreUObject::Private
{
	/* Matches the I-class half of an interface, which names its U-class as UClassType but does not
	   derive from UObject. */
	template<class T>
	concept CIInterface = requires { typename T::UClassType; } && !std::is_base_of_v<UObject, T>;

	template<class From>
	auto* GetObjectOf(From* Src)
	{
		if constexpr (CIInterface<std::remove_cv_t<From>>)
		{
			using FObjectType = std::conditional_t<std::is_const_v<From>, const UObject, UObject>;
			/* An I-class is unrelated to UObject in C++, so the object has to be asked for;
			   constness of the source carries over to the result. */
			return Src ? static_cast<FObjectType*>(Src->_getUObject()) : static_cast<FObjectType*>(nullptr);
		}
		else
		{
			return Src;
		}
	}
}

/** Src as To when it is a To (or, for an I-interface, natively implements it); null otherwise and for null. */
template<class To, class From>
To* Cast(From* Src)
{
	auto* Object = UE::CoreUObject::Private::GetObjectOf(Src);
	if constexpr (UE::CoreUObject::Private::CIInterface<std::remove_cv_t<To>>)
	{
		using FClassType = typename std::remove_cv_t<To>::UClassType;
		/* The address already points at the I-class part, which may sit at an offset within the
		   object, so it is cast from void* and not from the object pointer. */
		return Object ? static_cast<To*>(Object->GetNativeInterfaceAddress(FClassType::StaticClass())) : nullptr;
	}
	else
	{
		return Object && Object->IsA(std::remove_cv_t<To>::StaticClass()) ? static_cast<To*>(Object) : nullptr;
	}
}

template<class To, class From>
To* Cast(const TObjectPtr<From>& Src)
{
	return Cast<To>(Src.Get());
}

/** Cast that must succeed. */
template<class To, class From>
To* CastChecked(From* Src)
{
	To* Result = Cast<To>(Src);
	/* A null Src fails here too, just like an object of the wrong class. */
	check(Result);
	return Result;
}

template<class To, class From>
To* CastChecked(const TObjectPtr<From>& Src)
{
	return CastChecked<To>(Src.Get());
}

/** Src when its class is exactly To. */
template<class To, class From>
To* ExactCast(From* Src)
{
	auto* Object = UE::CoreUObject::Private::GetObjectOf(Src);
	/* An instance of a class derived from To gives null here, where Cast would accept it. */
	return Object && Object->GetClass() == To::StaticClass() ? static_cast<To*>(Object) : nullptr;
}
