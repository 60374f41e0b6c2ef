#include "Engine/DataAsset.h"
