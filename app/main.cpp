/*
 * Passes the arguments and RunMainProgram to RunPlatform, returning its result.
 */
#include "control/main_program.h"
#include "platform/window.h"

int main(int argc, char** argv) {
    return RunPlatform(argc, argv, RunMainProgram);
}
