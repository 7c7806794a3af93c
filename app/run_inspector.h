#pragma once

// The program's entry: loads the main window and runs until it is closed; returns 0.
int RunInspector();
