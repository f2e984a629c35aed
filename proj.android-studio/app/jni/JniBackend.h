#pragma once

#include <jni.h>

#include "engine/java/JavaBackend.h"

/// Makes the game's Java calls in a real Java VM. A missing class or method and a thrown exception are logged, cleared,
/// and give the empty value.
class JniBackend : public JavaBackend {
public:
    /// Make it on the thread that loads the library: only that one can see the application's class loader.
    explicit JniBackend(JNIEnv* env);

    JavaValue callStatic(const JavaMethod& method, std::span<const JavaValue> arguments) override;

private:
    jclass _findClass(JNIEnv* env, std::string path) const;

    jobject classLoader = nullptr;  // a global reference, for the life of the process
    jmethodID loadClass = nullptr;
};
