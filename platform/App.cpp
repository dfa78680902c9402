// The one application object's registration, shared by both backends.
#include "Platform.h"

static App* theApp = nullptr;

App* App::New() {
    if (theApp) Error("App has already been created");
    theApp = this;
    return this;
}

App* I_TheApp() { return theApp; }
void I_ForgetApp() { theApp = nullptr; }
