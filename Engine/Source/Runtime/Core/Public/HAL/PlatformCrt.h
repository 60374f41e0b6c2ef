#pragma once

#include "HAL/Platform.h"

/**
 * The C runtime's wide-string reading where the wide character is TCHAR: leading whitespace and a sign, then digits up to
 * the first other character; 0 when nothing is read, and a value beyond int32 saturates at its limits.
 */
CORE_API int32 _wtoi(const TCHAR* String);
