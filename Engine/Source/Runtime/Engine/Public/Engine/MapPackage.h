#pragma once

#include "CoreMinimal.h"

class UWorld;

/**
 * Map files: a world's settings and placed actors as the editor saves them and the game loads them. Each actor is stored
 * as its class, its transform and its components' properties that differ from their templates, written through a
 * persistent archive so that components keep what the save gave them from one load to the next.
 */
namespace UE::MapPackage
{
	/** "/Game/Maps/Arena" or "/Game/Maps/Arena.Arena" -> <Project>/Content/Maps/Arena.umap; empty for another path. */
	ENGINE_API FString GetMapFilename(const FString& MapPath);
	/** Map files under ContentDir in place of <Project>/Content/, for a game that saves its content's maps itself; empty goes back. */
	ENGINE_API void SetMapsContentDir(const FString& ContentDir);
	/** The editor's save; false, with any earlier file kept, when the world cannot be written. */
	ENGINE_API bool SaveMap(UWorld* World, const FString& Filename);
	/** A new world of the file's actors, not yet playing; null when the file is missing, damaged or names what is gone. */
	ENGINE_API UWorld* LoadMap(const FString& Filename, const FString& MapPath);
}
