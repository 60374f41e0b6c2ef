/*
 * Reads a material's surface type, with the default surface for null.
 */
#include "PhysicalMaterials/PhysicalMaterial.h"

EPhysicalSurface UPhysicalMaterial::DetermineSurfaceType(UPhysicalMaterial const* PhysicalMaterial)
{
	return PhysicalMaterial ? PhysicalMaterial->SurfaceType : SurfaceType_Default;
}
