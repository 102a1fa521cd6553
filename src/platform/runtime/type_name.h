#pragma once

#include <string>
#include <typeinfo>

namespace pelmar {

/// A type's name as the logs write it: no namespace, and "+" before a nested class ("MatchLoaderBloc+Loading").
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace pelmar
