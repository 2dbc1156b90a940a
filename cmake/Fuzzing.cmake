# Only the code that reads outside input tells libFuzzer what it covers. That keeps the fuzzers from chasing the rest of
# the game, which is compiled exactly as for the address sanitizer and so comes from the compiler's cache.
file(GLOB readers CONFIGURE_DEPENDS
     engine/Core/Codecs.cpp engine/Core/DateTime*.cpp engine/Core/Enum.cpp engine/Core/Field*.cpp engine/Core/Json.cpp
     engine/Core/Text*.cpp engine/Platform/Prefs.cpp
     engine/Scene/Action.cpp engine/Scene/ObjectContext.cpp engine/Scene/Placement.cpp engine/Scene/TreeBuilder.cpp
     framework/Core/FileSaveUtil.cpp framework/Core/SimpleYaml/*.cpp framework/Core/UserCounters.cpp
     framework/Core/UserData.cpp framework/Statics/*.cpp framework/Util/BigInteger.cpp
     framework/Util/Extensions/RecordExtensions.cpp
     game/Datas/*.cpp game/Inventory/*.cpp game/Managers/GameManager*.cpp)
set_source_files_properties(${readers} PROPERTIES COMPILE_OPTIONS -fsanitize=fuzzer-no-link)
