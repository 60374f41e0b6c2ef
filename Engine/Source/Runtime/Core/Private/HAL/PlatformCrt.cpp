/*
 * Parses an integer from a TCHAR string through FCString::Atoi.
 */
#include "HAL/PlatformCrt.h"

#include "Misc/CString.h"

int32 _wtoi(const TCHAR* String)
{
	return FCString::Atoi(String);
}
