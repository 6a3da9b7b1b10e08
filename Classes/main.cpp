// The process entry of the desktop shell.

#include "Classes/AppController.h"

int main(int argc, char** argv)
{
    return RunApplication(argc, argv);
}
