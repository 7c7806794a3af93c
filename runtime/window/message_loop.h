#pragma once

// Everything already queued, without waiting. A quit message stops it and stays pending for
// the loop that owns it.
void ProcessPendingMessages();

// Dispatches the thread's messages until the last window of the program is gone.
void RunMessageLoop();
