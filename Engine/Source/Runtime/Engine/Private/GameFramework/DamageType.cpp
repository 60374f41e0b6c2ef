#include "GameFramework/DamageType.h"
