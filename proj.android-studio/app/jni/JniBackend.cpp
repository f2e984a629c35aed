/*
 * Calls static Java methods by class path, name and signature. The constructor keeps the
 * application's class loader, and callStatic later finds classes through it on whichever thread
 * has an environment. Arguments become jvalues, the signature's result letter selects the JNI
 * call, and a Java exception is cleared and logged, and yields an empty JavaValue.
 */
#include "JniBackend.h"

#include <algorithm>
#include <vector>

#include "JniSupport.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kAnApplicationClass = "com/zevodezade/lib/PlatformBridge";

struct ToJniValue {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    // Creates a local reference, which must stay valid until the Java call has been made.
    jvalue operator()(const std::string& value) const { return {.l = jni::toJava(env, value)}; }
};

/// Leaves an exception pending.
JavaValue invoke(JNIEnv* env, jclass owner, jmethodID method, char resultCode, const jvalue* arguments) {
    switch (resultCode) {
        case 'V':
            env->CallStaticVoidMethodA(owner, method, arguments);
            return {};
        case 'Z':
            return env->CallStaticBooleanMethodA(owner, method, arguments) != JNI_FALSE;
        case 'I':
            return int{env->CallStaticIntMethodA(owner, method, arguments)};
        case 'J':
            return std::int64_t{env->CallStaticLongMethodA(owner, method, arguments)};
        case 'D':
            return env->CallStaticDoubleMethodA(owner, method, arguments);
        // Any other letter is handled as a String, so a method that returns an object must return
        // that type.
        default:
            const auto text = static_cast<jstring>(env->CallStaticObjectMethodA(owner, method, arguments));
            // With an exception pending, JNI string functions must not be called, so the result is
            // left unread.
            return env->ExceptionCheck() ? JavaValue() : jni::toText(env, text);
    }
}

}  // namespace

JniBackend::JniBackend(JNIEnv* env) {
    const jni::LocalFrame frame(env);
    const jclass known = env->FindClass(kAnApplicationClass);
    if (jni::clearException(env)) {
        return;
    }
    // known is itself an object of java.lang.Class, and that is the class that declares
    // getClassLoader.
    const jmethodID getClassLoader =
        env->GetMethodID(env->GetObjectClass(known), "getClassLoader", "()Ljava/lang/ClassLoader;");
    const jobject loader = env->CallObjectMethod(known, getClassLoader);
    if (!jni::clearException(env) && loader) {
        // A local reference would not outlast this constructor; the global one can also be used
        // from other threads.
        classLoader = env->NewGlobalRef(loader);
        loadClass = env->GetMethodID(env->GetObjectClass(loader), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    }
}

jclass JniBackend::_findClass(JNIEnv* env, std::string path) const {
    if (!classLoader) {
        return env->FindClass(path.c_str());
    }
    // On a native thread FindClass would search the system's classes only.
    std::ranges::replace(path, '/', '.');
    // loadClass wants dots where FindClass wants slashes. A missing class leaves an exception
    // pending for callStatic to clear.
    return static_cast<jclass>(env->CallObjectMethod(classLoader, loadClass, jni::toJava(env, path)));
}

JavaValue JniBackend::callStatic(const JavaMethod& method, std::span<const JavaValue> arguments) {
    JNIEnv* env = jni::currentEnv();
    if (!env) {
        return {};
    }
    const jni::LocalFrame frame(env);
    const jclass owner = _findClass(env, method.classPath);
    // The lookup is skipped after a failed class search, so both failures meet in the one check
    // below.
    const jmethodID id =
        env->ExceptionCheck() ? nullptr : env->GetStaticMethodID(owner, method.name.c_str(), method.signature.c_str());
    if (jni::clearException(env)) {
        Log::warning("Java: there is no {}.{}{}", method.classPath, method.name, method.signature);
        return {};
    }

    std::vector<jvalue> values;
    for (const JavaValue& argument : arguments) {
        values.push_back(std::visit(ToJniValue{env}, argument));
    }
    // In "(Ljava/lang/String;I)Z" the letter after the closing bracket is Z, a boolean.
    const char resultCode = method.signature[method.signature.find(')') + 1];
    JavaValue result = invoke(env, owner, id, resultCode, values.data());
    if (jni::clearException(env)) {
        Log::warning("Java: {}.{} threw an exception", method.classPath, method.name);
        return {};
    }
    return result;
}
