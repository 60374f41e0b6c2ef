#include "Subsystems/LocalPlayerSubsystem.h"
