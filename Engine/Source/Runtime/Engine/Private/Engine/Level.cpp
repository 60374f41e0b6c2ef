#include "Engine/Level.h"
