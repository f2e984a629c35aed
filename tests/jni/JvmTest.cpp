/*
 * Starts a Java VM inside the test process, has a fixture class load the game, and gives each test
 * an initialised game with an empty list of noted calls.
 */
#include "JvmTest.h"

#include <jni.h>

#include "core/DataCoder.h"
#include "core/VeltoGlobalSetting.h"

namespace {

bool startVmAndLoadLibrary() {
    std::string texts[] = {"-Xcheck:jni", "-XX:-UsePerfData", "-Djava.class.path=" JAVA_CLASS_PATH,
                           "-Djava.library.path=" JAVA_LIBRARY_PATH};
    std::vector<JavaVMOption> options;
    // By reference, because the options keep pointers into these strings until the VM is created.
    for (std::string& text : texts) {
        options.push_back({text.data(), nullptr});
    }
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
        return false;
    }
    if (const jclass calls = env->FindClass("fixture/Calls")) {
        env->CallStaticVoidMethod(calls, env->GetStaticMethodID(calls, "loadGame", "()V"));
    }
    // Asked first, since describing an exception also clears it.
    const bool failed = env->ExceptionCheck();
    env->ExceptionDescribe();
    return !failed;
}

}  // namespace

void JvmTest::SetUp() {
    EngineTest::SetUp();
    // A process can have only one VM, so the result is kept, and a failed start fails the later
    // tests too.
    static const bool started = startVmAndLoadLibrary();
    ASSERT_TRUE(started);
    VeltoGlobalSetting::gameInit();
    // Drops whatever the initialisation noted.
    takeCalls();
}

std::vector<std::string> JvmTest::takeCalls() {
    return DataCoder::cutStringToLines(kCalls.call<std::string>("take"));
}
