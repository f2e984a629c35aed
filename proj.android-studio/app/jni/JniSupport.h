#pragma once

#include <jni.h>

#include <string>

/// Threads, references and texts at the border to a Java VM.
namespace jni {

constexpr jint kVersion = JNI_VERSION_1_6;

void setVM(JavaVM* vm);

/// The calling thread's environment, or null when there is no VM. A thread that Java did not start is attached, and
/// detached again when it ends.
JNIEnv* currentEnv();

/// Clears a pending exception, and says whether there was one.
bool clearException(JNIEnv* env);

/// Real UTF-8, cut at the first NUL. JNI's own conversions speak a dialect that breaks emoji. Null reads as empty.
std::string toText(JNIEnv* env, jstring string);
/// A new local reference; null when the VM is out of memory.
jstring toJava(JNIEnv* env, const std::string& text);

/// Deletes every local reference made during its life. Threads that never return to Java would otherwise pile them up.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env);
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame();

    /// Ends the frame early, and gives a reference to `object` that outlives it.
    jobject keep(jobject object);

private:
    JNIEnv* env;
    bool open;
};

}  // namespace jni
