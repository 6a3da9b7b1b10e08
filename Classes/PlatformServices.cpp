#include "Classes/PlatformServices.h"

#include "Classes/Web/iPhoneWWW.h"

void InstallPlatformServices()
{
    SetWWWFactory(CreateIPhoneWWW);
}
