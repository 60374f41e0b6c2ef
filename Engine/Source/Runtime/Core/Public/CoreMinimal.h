#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/EnumAsByte.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Containers/StringConv.h"
#include "Containers/UnrealString.h"
#include "Delegates/Delegate.h"
#include "HAL/UnrealMemory.h"
#include "Internationalization/Text.h"
#include "Logging/LogMacros.h"
#include "Misc/Char.h"
#include "Misc/CString.h"
#include "Misc/EnumClassFlags.h"
#include "Templates/Function.h"
#include "Templates/SharedPointer.h"
#include "Templates/Sorting.h"
#include "Templates/Tuple.h"
#include "Templates/UniquePtr.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"
#include "UObject/NameTypes.h"
#include "UObject/WeakObjectPtrTemplates.h"

// Math and the other value types live beside these in Core.
#if __has_include("Math/UnrealMathUtility.h")
#include "Math/UnrealMathUtility.h"
#endif
#if __has_include("Math/Vector.h")
#include "Math/Vector.h"
#endif
#if __has_include("Math/Vector2D.h")
#include "Math/Vector2D.h"
#endif
#if __has_include("Math/Rotator.h")
#include "Math/Rotator.h"
#endif
#if __has_include("Math/Quat.h")
#include "Math/Quat.h"
#endif
#if __has_include("Math/Transform.h")
#include "Math/Transform.h"
#endif
#if __has_include("Math/IntPoint.h")
#include "Math/IntPoint.h"
#endif
#if __has_include("Math/Color.h")
#include "Math/Color.h"
#endif
#if __has_include("Misc/Guid.h")
#include "Misc/Guid.h"
#endif
#if __has_include("Misc/Optional.h")
#include "Misc/Optional.h"
#endif
