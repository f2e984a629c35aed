/*
 * Carries calls and texts between native threads and the Java VM. `setVM` stores the VM once, and
 * `currentEnv` then gives a calling thread its own environment, attaching the thread on first
 * need. The two text functions pass UTF-8 bytes through Java's `String` class and work inside a
 * `LocalFrame`, which drops their temporary references on all return paths. A pending exception is
 * cleared and turned into an empty or null result.
 */
#include "JniSupport.h"

#include <atomic>
#include <cstring>
#include <utility>

#include "core/DataCoder.h"

namespace jni {
namespace {

constexpr jint kFrameCapacity = 16;

std::atomic<JavaVM*> javaVM = nullptr;

/// Lives as long as a native thread that has called Java.
class Attachment {
public:
    // As a daemon, so that a sound or an ad in the making never keeps the VM from ending.
    explicit Attachment(JavaVM* vm) : vm(vm) {
        vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr);
    }
    ~Attachment() {
        if (env) {
            vm->DetachCurrentThread();
        }
    }

    JavaVM* vm;
    JNIEnv* env = nullptr;
};

}  // namespace

void setVM(JavaVM* vm) {
    javaVM = vm;
}

JNIEnv* currentEnv() {
    JavaVM* vm = javaVM;
    JNIEnv* env = nullptr;
    if (vm && vm->GetEnv(reinterpret_cast<void**>(&env), kVersion) == JNI_EDETACHED) {
        // Built once per thread, on its first call here; after a successful attach `GetEnv` itself
        // finds the environment. The destructor detaches as the thread ends, which the VM requires
        // of a thread that was attached.
        thread_local const Attachment attachment(vm);
        env = attachment.env;
    }
    return env;
}

bool clearException(JNIEnv* env) {
    const bool pending = env->ExceptionCheck();
    if (pending) {
        env->ExceptionClear();
    }
    return pending;
}

std::string toText(JNIEnv* env, jstring string) {
    if (!string) {
        return "";
    }
    const LocalFrame frame(env);
    const jmethodID getBytes = env->GetMethodID(env->GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    const jstring charset = env->NewStringUTF("utf-8");
    // One check serves the lines above, and it must come before the call below, since JNI forbids
    // most calls while an exception is pending.
    if (clearException(env)) {
        return "";
    }
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(string, getBytes, charset));
    if (clearException(env)) {
        return "";
    }
    std::string text(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    // Java strings may hold NUL characters: the five bytes "ab", NUL, "cd" shrink to "ab".
    text.resize(std::strlen(text.c_str()));
    return text;
}

jstring toJava(JNIEnv* env, const std::string& text) {
    LocalFrame frame(env);
    const auto length = static_cast<jsize>(std::strlen(text.c_str()));
    const jbyteArray bytes = env->NewByteArray(length);
    const jstring charset = bytes ? env->NewStringUTF("utf-8") : nullptr;
    if (clearException(env)) {
        return nullptr;
    }
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    const jclass stringClass = env->FindClass("java/lang/String");
    const jmethodID fromBytes = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    const jobject string = env->NewObject(stringClass, fromBytes, bytes, charset);
    return clearException(env) ? nullptr : static_cast<jstring>(frame.keep(string));
}

LocalFrame::LocalFrame(JNIEnv* env) : env(env), open(env->PushLocalFrame(kFrameCapacity) == JNI_OK) {
    if (!open) {
        clearException(env);
    }
}

LocalFrame::~LocalFrame() {
    keep(nullptr);
}

jobject LocalFrame::keep(jobject object) {
    // The exchange lets the frame be popped once at most, so the destructor does nothing after an
    // early `keep`. If the push failed there is no frame to pop, and the object comes back as the
    // same reference.
    return std::exchange(open, false) ? env->PopLocalFrame(object) : object;
}

}  // namespace jni

std::string DataCoder::convertJavaStrToCStr(jstring text) {
    JNIEnv* env = jni::currentEnv();
    return env ? jni::toText(env, text) : "";
}
