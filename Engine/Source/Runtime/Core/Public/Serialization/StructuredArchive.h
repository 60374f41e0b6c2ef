#pragma once

#include "CoreTypes.h"
#include "Serialization/Archive.h"

/**
 * An archive seen as nested records and slots, the form in which objects serialize into packages. Over a binary
 * archive every record reads and writes its underlying archive in order.
 *
 *   FStructuredArchive Structured(Ar);
 *   Object->Serialize(Structured.Open().EnterRecord());
 */
class FStructuredArchive
{
public:
	class FRecord
	{
	public:
		FArchive& GetUnderlyingArchive() const { return Ar; }

	private:
		friend class FStructuredArchive;
		explicit FRecord(FArchive& InAr) : Ar(InAr) {}

		FArchive& Ar;
	};

	class FSlot
	{
	public:
		FRecord EnterRecord() const { return FRecord(Ar); }
		FArchive& GetUnderlyingArchive() const { return Ar; }

	private:
		friend class FStructuredArchive;
		explicit FSlot(FArchive& InAr) : Ar(InAr) {}

		FArchive& Ar;
	};

	explicit FStructuredArchive(FArchive& InAr) : Ar(InAr) {}
	FStructuredArchive(const FStructuredArchive&) = delete;
	FStructuredArchive& operator=(const FStructuredArchive&) = delete;

	/** The root slot. */
	FSlot Open() const { return FSlot(Ar); }

private:
	FArchive& Ar;
};
