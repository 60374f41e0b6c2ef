#pragma once

/** The demo level places content actor classes, so it is registered once the engine is up, before it loads. */
namespace DemoLevel
{
	void Register();
}
