#pragma once

#include "CoreTypes.h"

/** Flags for property text import and export. */
enum EPropertyPortFlags
{
	PPF_None = 0,
	/** The value sits inside a larger text (struct, container): strings and names are quoted. */
	PPF_Delimited = 0x00000002,
};
