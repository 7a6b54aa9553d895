#pragma once

// Ending the program the way the original did: the request is queued, so the program ends
// when control returns to the event loop and the code after the request still runs.
namespace shell {

void requestTerminate();
bool terminateRequested();
void resetTerminateRequest(); // for tests

} // namespace shell
