#pragma once
// A request from outside the game to end it (SIGTERM, SIGINT). The signal
// handler only raises a flag; the frame loop and every wait that could last
// (the data folder's lock) look at it and end in order, so a stop saves what
// a quit saves and never leaves a write half-way.
namespace stage {

class StopRequest {
public:
    // Replaces the default handlers of SIGTERM and SIGINT, which end the
    // process at once, wherever it is.
    static void installHandlers();
    static bool isRequested();
    static void request();
    static void clear();
};

}  // namespace stage
