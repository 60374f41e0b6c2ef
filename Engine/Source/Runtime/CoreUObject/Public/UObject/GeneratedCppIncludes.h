#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/CodeGen.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Package.h"
#include "UObject/PropertyTypeTraits.h"
#include "UObject/ScriptMacros.h"
#include "UObject/UObjectGlobals.h"

#include <cstddef>

// Generated enum registration names the form unqualified.
using ECppForm = UEnum::ECppForm;
