#include "engine/java/JavaMethodTable.h"

JavaValue JavaMethodTable::callStatic(const JavaMethod& method, std::span<const JavaValue> arguments) {
    const auto found = methods.find(_key(method));
    return found == methods.end() ? JavaValue() : found->second(arguments);
}

bool JavaMethodTable::isDefined(const JavaMethod& method) const {
    return methods.contains(_key(method));
}

std::string JavaMethodTable::_key(const JavaMethod& method) {
    return method.classPath + '.' + method.name + method.signature;
}
