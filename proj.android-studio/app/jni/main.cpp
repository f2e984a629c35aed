#include "GameApplication.h"
#include "JniBackend.h"
#include "JniSupport.h"
#include "engine/base/Log.h"

/// The native entry: Java runs it when it loads the library.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    Log::debug("main: the native library is loaded");
    jni::setVM(vm);
    // Never destroyed, since the singletons' threads may call Java until the very end of the process.
    JavaBackend::setCurrent(new JniBackend(jni::currentEnv()));
    static GameApplication application;
    return jni::kVersion;
}
