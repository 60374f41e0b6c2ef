#pragma once

#include "HAL/Platform.h"

#include <string>
#include <type_traits>

namespace UE::Core
{
	/** One argument of a TCHAR printf, captured with its type so that a mismatched format gives a defined result. */
	struct FPrintfArg
	{
		enum class EType : uint8
		{
			None,
			Signed,
			Unsigned,
			Floating,
			WideString,
			AnsiString,
			Pointer
		};

		EType Type = EType::None;
		union
		{
			int64 Signed;
			uint64 Unsigned;
			double Floating;
			const TCHAR* WideString;
			const ANSICHAR* AnsiString;
			const void* Pointer;
		};

		FPrintfArg() : Signed(0) {}
		FPrintfArg(const TCHAR* Value) : Type(EType::WideString), WideString(Value) {}
		FPrintfArg(TCHAR* Value) : Type(EType::WideString), WideString(Value) {}
		FPrintfArg(const ANSICHAR* Value) : Type(EType::AnsiString), AnsiString(Value) {}
		FPrintfArg(ANSICHAR* Value) : Type(EType::AnsiString), AnsiString(Value) {}
		FPrintfArg(std::nullptr_t) : Type(EType::Pointer), Pointer(nullptr) {}

		template <typename T>
			requires(std::is_integral_v<T> || std::is_enum_v<T>)
		FPrintfArg(T Value)
		{
			using FInteger = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
			if constexpr (std::is_signed_v<FInteger>)
			{
				Type = EType::Signed;
				Signed = static_cast<int64>(Value);
			}
			else
			{
				Type = EType::Unsigned;
				Unsigned = static_cast<uint64>(Value);
			}
		}

		template <typename T>
			requires std::is_floating_point_v<T>
		FPrintfArg(T Value) : Type(EType::Floating), Floating(static_cast<double>(Value))
		{
		}

		template <typename T>
			requires(!std::is_same_v<std::remove_cv_t<T>, TCHAR> && !std::is_same_v<std::remove_cv_t<T>, ANSICHAR>)
		FPrintfArg(T* Value) : Type(EType::Pointer), Pointer(Value)
		{
		}
	};

	/** Formats like printf: %s takes const TCHAR*, plus %d %i %u %x %X %o %c %f %e %g %p %% with flags, width and precision. */
	CORE_API std::u16string FormatPrintf(const TCHAR* Format, const FPrintfArg* Args, int32 NumArgs);

	template <typename... Types>
	std::u16string FormatPrintfArgs(const TCHAR* Format, const Types&... Args)
	{
		const FPrintfArg ArgArray[] = {FPrintfArg(Args)..., FPrintfArg()};
		return FormatPrintf(Format, ArgArray, static_cast<int32>(sizeof...(Types)));
	}
}
