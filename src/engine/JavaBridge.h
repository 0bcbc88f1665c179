// The Android Java bridge: classes, new objects, static fields, method calls and the
// current activity, as the share sheet needs them. Java objects are handles the bridge
// hands out; the game never sees a Java pointer. The desktop has no Java, so no bridge is
// installed there (Current() is null); an Android build installs its JNI one, tests a fake
// that records every call.
//
//   JavaBridge* java = JavaBridge::Current();
//   if (!java) return;                                   // not on Android
//   JavaObject cls = java->FindClass("android.content.Intent");
//   JavaObject intent = java->NewObject(cls);
//   java->Call(intent, "setType", {std::string("text/plain")});
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace fs {

// A Java object or class held by the bridge; id 0 is Java's null.
struct JavaObject {
    int id = 0;
    bool operator==(const JavaObject&) const = default;
};

using JavaValue = std::variant<std::string, JavaObject>;

class JavaBridge {
public:
    virtual ~JavaBridge() = default;
    virtual JavaObject FindClass(const std::string& name) = 0;
    // A new object of the class, made with its constructor of no arguments.
    virtual JavaObject NewObject(JavaObject cls) = 0;
    virtual std::string GetStaticString(JavaObject cls, const std::string& field) = 0;
    virtual JavaObject Call(JavaObject object, const std::string& method,
                            const std::vector<JavaValue>& args) = 0;
    virtual JavaObject CallStatic(JavaObject cls, const std::string& method,
                                  const std::vector<JavaValue>& args) = 0;
    // The application's activity, from the platform's player class.
    virtual JavaObject CurrentActivity() = 0;

    // The installed bridge, or null where there is no Java.
    static JavaBridge* Current();
    // nullptr uninstalls.
    static void Install(std::unique_ptr<JavaBridge> bridge);
};

} // namespace fs
