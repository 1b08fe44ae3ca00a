/*
 * Hands the command-line arguments to the program and returns its status.
 */
#include "gif2swf/Program.h"
#include "gif2swf/System.h"

int main(int argc, char* argv[])
{
    return gif2swf::RunMain(gif2swf::sys::Arguments(argc, argv));
}
