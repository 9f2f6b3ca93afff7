// The process entry: the platform prepares the process and runs the program's start-up routine.
#include "app/startup.h"
#include "platform/runtime.h"
#include "ui/templates.h"

int main(int argc, char** argv)
{
    platform::RunProgram(argc, argv, ui::TagforgeTemplates(), StartProgram);
}
