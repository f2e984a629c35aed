// The native methods of the Java side. Each runs on its Java caller's thread, and only converts and passes on.

#include "JniSupport.h"
#include "core/DataCoder.h"
#include "services/GameService.h"
#include "services/PlatformBridge.h"
#include "services/PurchaseManager.h"
#include "services/ads/AdsGroupPlatformTool.h"
#include "services/online/DataSync.h"
#include "services/online/LoginManager.h"

namespace {

// Every string is converted before it is passed on, because a jstring argument is a local
// reference, valid only during the native call and on its thread.
std::string text(jstring string) {
    return DataCoder::convertJavaStrToCStr(string);
}

}  // namespace

extern "C" {

// JNI finds these functions by name: Java_, then package, class and method joined by underscores.
// A Java class or method that is renamed or moved needs the same change here, or its call fails
// with an UnsatisfiedLinkError.
JNIEXPORT jint Java_com_zevodezade_lib_PlatformBridge_getNativeInt(JNIEnv*, jclass, jstring name, jint arg,
                                                                   jstring extra) {
    return PlatformBridge::getNativeInt(text(name), arg, text(extra));
}

JNIEXPORT jboolean Java_com_zevodezade_lib_PlatformBridge_getNativeBool(JNIEnv*, jclass, jstring name, jint arg,
                                                                        jstring extra) {
    return PlatformBridge::getNativeBool(text(name), arg, text(extra));
}

JNIEXPORT jstring Java_com_zevodezade_lib_PlatformBridge_getNativeString(JNIEnv* env, jclass, jstring name, jint arg,
                                                                         jstring extra) {
    // The text is copied into a new Java string, so nothing on the Java side depends on the
    // lifetime of the C++ result.
    return jni::toJava(env, PlatformBridge::getNativeString(text(name), arg, text(extra)));
}

JNIEXPORT void Java_com_zevodezade_lib_PlatformBridge_callNativeVoid(JNIEnv*, jclass, jstring name, jint arg,
                                                                     jstring extra) {
    PlatformBridge::callNativeVoid(text(name), arg, text(extra));
}

JNIEXPORT void Java_com_zevodezade_lib_ads_AdsGroupController_initNative(JNIEnv*, jclass) {
    // Runs directly on the calling thread, like the other getInstance calls here; only the
    // DataSync functions below go through a post.
    AdsGroupPlatformTool::getInstance()->init();
}

JNIEXPORT void Java_com_zevodezade_lib_purchase_PurchaseManager_onPlatformPayResult(JNIEnv*, jclass, jint index,
                                                                                    jboolean ok, jboolean secondFlag,
                                                                                    jstring message) {
    // The order of the two flags matters: both are jboolean, so swapping them would still compile.
    PurchaseManager::getInstance()->onPlatformPayResult(index, ok, secondFlag, text(message));
}

JNIEXPORT void Java_com_zevodezade_lib_purchase_PurchaseManager_responseOfPlatformNotConsumedPurchaseInfos(
    JNIEnv*, jclass, jint code, jstring answer) {
    // The code is not looked at here, so the answer is handed to the parser whatever the code
    // says.
    PurchaseManager::getInstance()->parseResponseOfPlatformNotConsumedPurchaseInfos(code, text(answer));
}

JNIEXPORT void Java_com_zevodezade_lib_GameService_onPlatformUploadScoreFinished(JNIEnv*, jclass, jstring id,
                                                                                 jlong score, jboolean ok) {
    // A jlong has 64 bits, so the score must not pass through an int on the way.
    GameService::getInstance()->onPlatformUploadScoreFinished(text(id), score, ok);
}

JNIEXPORT void Java_com_zevodezade_lib_GameService_onPlatformUploadAchievementFinished(JNIEnv*, jclass, jstring id,
                                                                                       jboolean ok) {
    // Success and failure both take this path, told apart only by the flag.
    GameService::getInstance()->onPlatformUploadAchievementFinished(text(id), ok);
}

JNIEXPORT void Java_com_zevodezade_lib_DataSync_onLoginStatusChange(JNIEnv*, jclass, jboolean isLogin) {
    // Captured by value, since the task may run after this function has returned.
    DataSync::post([isLogin](DataSync& cloud) { cloud.onLoginStatusChange(isLogin); });
}

JNIEXPORT void Java_com_zevodezade_lib_DataSync_onReadUserDataFinished(JNIEnv*, jclass, jint id, jlong version,
                                                                       jstring data) {
    // The capture converts the string now, while the jstring is valid. Capturing the jstring
    // itself would leave the task with a dead reference.
    DataSync::post(
        [id, version, data = text(data)](DataSync& cloud) { cloud.onReadUserDataFinished(id, version, data); });
}

JNIEXPORT void Java_com_zevodezade_lib_DataSync_onWriteUserDataFinished(JNIEnv*, jclass, jint id, jboolean ok) {
    DataSync::post([id, ok](DataSync& cloud) { cloud.onWriteUserDataFinished(id, ok); });
}

JNIEXPORT void Java_com_zevodezade_lib_DataSync_saveDataSyncIdToPlatformId(JNIEnv*, jclass, jstring dataSyncId,
                                                                           jstring platformId) {
    // Both ids are plain strings, so the compiler would not notice if they were swapped; own is
    // the data sync id.
    DataSync::post([own = text(dataSyncId), platform = text(platformId)](DataSync& cloud) {
        cloud.saveDataSyncIdToPlatformId(own, platform);
    });
}

JNIEXPORT jstring Java_com_zevodezade_lib_DataSync_readDataSyncIdToPlatformId(JNIEnv* env, jclass, jstring dataSyncId) {
    // Making the service here would read the key store off the main thread. The application makes it at launch.
    const DataSync* cloud = DataSync::peekInstance();
    // Java waits for this answer, so it cannot be posted like the others and is read on the
    // caller's thread. Without a service Java gets an empty string, not null.
    return jni::toJava(env, cloud ? cloud->readDataSyncIdToPlatformId(text(dataSyncId)) : "");
}

JNIEXPORT void Java_com_zevodezade_lib_signin_SignInFacebook_onLoginResult(JNIEnv*, jclass, jboolean ok,
                                                                           jstring token) {
    // The token is converted on this thread, before the result is handed over.
    LoginManager::postLoginResult(ok, text(token));
}

}  // extern "C"
