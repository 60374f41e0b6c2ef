/*
 * Defines the fixed-width integers, character types and compiler hints that the other headers
 * build on. TCHAR is char16_t, so TEXT must yield u"" literals to match it.
 */
#pragma once

#include <cstddef>
#include <cstdint>

typedef std::uint8_t uint8;
typedef std::uint16_t uint16;
typedef std::uint32_t uint32;
typedef std::uint64_t uint64;
typedef std::int8_t int8;
typedef std::int16_t int16;
typedef std::int32_t int32;
typedef std::int64_t int64;

typedef char ANSICHAR;
typedef char16_t WIDECHAR;
typedef char16_t UTF16CHAR;
typedef char UTF8CHAR;
typedef char16_t TCHAR;

typedef std::size_t SIZE_T;
typedef std::ptrdiff_t SSIZE_T;
typedef std::intptr_t PTRINT;
typedef std::uintptr_t UPTRINT;

// The extra step lets a macro argument expand before u is pasted on; pasting directly would join u
// to the macro's name.
#define TEXT_PASTE(x) u##x
#define TEXT(x) TEXT_PASTE(x)

#define FORCEINLINE inline
#define FORCENOINLINE __attribute__((noinline))
#define LIKELY(x) __builtin_expect(!!(x), 1)
#define UNLIKELY(x) __builtin_expect(!!(x), 0)

#define MAX_uint8 ((uint8)0xff)
#define MAX_uint16 ((uint16)0xffff)
#define MAX_uint32 ((uint32)0xffffffff)
#define MAX_int8 ((int8)0x7f)
#define MAX_int16 ((int16)0x7fff)
#define MAX_int32 ((int32)0x7fffffff)
#define MIN_int32 ((int32)0x80000000)
#define MAX_int64 ((int64)0x7fffffffffffffff)
#define MIN_int64 ((int64)0x8000000000000000)
#define MAX_uint64 ((uint64)0xffffffffffffffff)
#define MAX_flt (3.402823466e+38F)

// Sized by a helper so that passing a pointer instead of an array fails to compile.
template <typename T, SIZE_T N>
char (&UEArrayCountHelper(const T (&)[N]))[N + 1];
// For an array of 4 the helper's return type is char[5], so sizeof gives 5 and the result is 4.
#define UE_ARRAY_COUNT(Array) (sizeof(UEArrayCountHelper(Array)) - 1)
