#pragma once

// Starts the Qt backend and runs the application object (see AfxWinMain).
// Returns the process exit code; 1 with one line on stderr when no window
// system can be reached.
int RunWithQt(int argc, char** argv);
