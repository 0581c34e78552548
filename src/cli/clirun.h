#pragma once
// The whole run of q385ctl: options, language, ports, the controller (real,
// simulated or demonstration), one command, the exit status.

int runCli(int argc, char** argv);
