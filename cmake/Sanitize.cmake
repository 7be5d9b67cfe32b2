# BRAWLSCOPE_SANITIZE builds everything with AddressSanitizer,
# UndefinedBehaviorSanitizer and assertions on. Any report ends the process with a failure, so a
# test that triggers one fails; LeakSanitizer runs at exit with the
# suppressions of tests/sanitizers/lsan.supp.
option(BRAWLSCOPE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# Options every test of a sanitized build runs with (tests/CMakeLists.txt
# adds them to each test's environment).
set(BRAWLSCOPE_SANITIZER_ENV "")

if(BRAWLSCOPE_SANITIZE)
  set(sanitize_flags -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # -O1 (after the build type's -O3) keeps reports exact and builds faster;
  # line tables alone let reports name file and line at little cost.
  # Qt's assertions too: Qt defines QT_NO_DEBUG for every build but Debug,
  # and a flag comes after the definitions on the compiler's command line.
  add_compile_options(${sanitize_flags} -O1 -g1 -UQT_NO_DEBUG -UNDEBUG)
  add_link_options(${sanitize_flags})
  set(lsan_suppressions ${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp)
  set(BRAWLSCOPE_SANITIZER_ENV
    "ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1"
    "UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1"
    "LSAN_OPTIONS=suppressions=${lsan_suppressions}:print_suppressions=0"
    # With an X server present, the offscreen platform loads Mesa's GLX
    # driver, which leaks at exit from a module already unloaded, where no
    # suppression can name it. These tests draw nothing with OpenGL.
    "QT_QPA_OFFSCREEN_NO_GLX=1")
endif()
