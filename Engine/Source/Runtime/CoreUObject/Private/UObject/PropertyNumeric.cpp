/*
 * Implements the numeric properties once as a template over the stored type. Text goes through the
 * shared number helpers, archives take the value in its own width, and conversions to or from a
 * wider type clamp where a plain cast would be undefined. Enum properties rely on the signed
 * integer access here to reach their raw value.
 */
#include "UObject/UnrealType.h"

#include "PropertyTextParsing.h"

#include <cmath>
#include <limits>

IMPLEMENT_FIELD(FNumericProperty)
IMPLEMENT_FIELD(FInt8Property)
IMPLEMENT_FIELD(FInt16Property)
IMPLEMENT_FIELD(FIntProperty)
IMPLEMENT_FIELD(FInt64Property)
IMPLEMENT_FIELD(FUInt16Property)
IMPLEMENT_FIELD(FUInt32Property)
IMPLEMENT_FIELD(FUInt64Property)
IMPLEMENT_FIELD(FFloatProperty)
IMPLEMENT_FIELD(FDoubleProperty)

namespace
{
	/** A float-to-integer conversion that saturates instead of overflowing (NaN gives 0). */
	template<class TInt>
	TInt SaturatingCast(double Value)
	{
		// NaN fails both range comparisons below, so it has to be caught before the cast.
		if (std::isnan(Value))
		{
			return 0;
		}
		if (Value <= double(std::numeric_limits<TInt>::lowest()))
		{
			return std::numeric_limits<TInt>::lowest();
		}
		// The max of a 64-bit type rounds up as a double, so compare against the first value past it.
		if (Value >= double(std::numeric_limits<TInt>::max()) + 1.0)
		{
			return std::numeric_limits<TInt>::max();
		}
		// In range by now, so the cast just drops the fraction: for int8, 127.9 gives 127 and -3.7
		// gives -3, while 128 and -200 were already clamped to 127 and -128.
		return TInt(Value);
	}
}

template<class T>
void TProperty_Numeric<T>::SetFloatingPointPropertyValue(void* Data, double Value) const
{
	if constexpr (std::is_floating_point_v<T>)
	{
		// Narrowing a double beyond float's range is undefined, so 1e39 becomes infinity
		// explicitly. NaN fails both comparisons and passes through as NaN.
		constexpr double Max = double(std::numeric_limits<T>::max());
		*static_cast<T*>(Data) = Value > Max ? std::numeric_limits<T>::infinity() : Value < -Max ? -std::numeric_limits<T>::infinity() : T(Value);
	}
	else
	{
		*static_cast<T*>(Data) = SaturatingCast<T>(Value);
	}
}

template<class T>
int64 TProperty_Numeric<T>::GetSignedIntPropertyValue(const void* Data) const
{
	const T Value = *static_cast<const T*>(Data);
	if constexpr (std::is_floating_point_v<T>)
	{
		return SaturatingCast<int64>(double(Value));
	}
	else
	{
		// A uint64 above the int64 maximum comes out negative: its largest value reads as -1. The
		// bits are kept, so casting back restores it.
		return int64(Value);
	}
}

template<class T>
void TProperty_Numeric<T>::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* /*DefaultValue*/, UObject* /*Parent*/, int32 /*PortFlags*/, UObject* /*ExportRootScope*/) const
{
	ValueStr += UE::PropertyText::NumberToString(*static_cast<const T*>(PropertyValue));
}

template<class T>
const TCHAR* TProperty_Numeric<T>::ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* /*OwnerObject*/, int32 /*PortFlags*/) const
{
	return UE::PropertyText::ReadNumber(Buffer, *static_cast<T*>(PropertyValue));
}

template<class T>
void TProperty_Numeric<T>::SerializeItem(FArchive& Ar, void* Value, const void* /*Defaults*/) const
{
	Ar << *static_cast<T*>(Value);
}

// The member templates are defined in this source file, so other translation units link against
// these instantiations. A new numeric type needs its own line here.
template class TProperty_Numeric<int8>;
template class TProperty_Numeric<int16>;
template class TProperty_Numeric<int32>;
template class TProperty_Numeric<int64>;
template class TProperty_Numeric<uint8>;
template class TProperty_Numeric<uint16>;
template class TProperty_Numeric<uint32>;
template class TProperty_Numeric<uint64>;
template class TProperty_Numeric<float>;
template class TProperty_Numeric<double>;
