#include "Engine/Player.h"
