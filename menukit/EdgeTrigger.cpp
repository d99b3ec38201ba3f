#include "menukit/EdgeTrigger.h"

#include "engine/Log.h"

void EdgeTrigger::OnTriggerEnter(engine::Collider&) { log().Trace("OnTriggerEnter.."); }
