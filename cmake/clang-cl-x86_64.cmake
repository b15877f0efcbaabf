# Windows x86-64 with an MSVC-like toolchain from Debian's LLVM 14 (packages clang-tools-14, lld-14,
# llvm-14): clang-cl, lld-link, llvm-rc, llvm-mt and llvm-lib. Without Microsoft's headers and
# libraries nothing links, so this only shows the command lines that MSVC-like tools are given.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(CMAKE_C_COMPILER clang-cl-14)
set(CMAKE_CXX_COMPILER clang-cl-14)
set(CMAKE_C_COMPILER_TARGET x86_64-pc-windows-msvc)
set(CMAKE_CXX_COMPILER_TARGET x86_64-pc-windows-msvc)
set(CMAKE_LINKER lld-link-14)
set(CMAKE_RC_COMPILER llvm-rc-14)
set(CMAKE_MT llvm-mt-14)
set(CMAKE_AR llvm-lib-14)

# The compiler checks compile only: a test program could not be linked.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
