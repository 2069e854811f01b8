# Shared by ./run, ./test and .ci/run, which source it.

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

run_packages=(cmake ninja-build g++ console-data libsdl2-dev libncurses-dev libpng-dev libzip-dev)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev tmux xvfb xdotool zip)
check_packages=(clang-format clang-tidy)

# Installs those of the Debian packages named that are missing.
install_packages() {
  local missing=() package as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
} </dev/null >&2

# build FOLDER [SETTING=VALUE...] builds everything there. Only a first build shows its progress.
build() {
  local folder=$project/$1 setting configure=false
  shift
  [[ -f $folder/build.ninja ]] || configure=true
  for setting in "$@"; do
    grep -qsx "${setting/=/:[A-Z]*=}" "$folder/CMakeCache.txt" || configure=true
  done
  if $configure; then
    cmake -S "$project" -B "$folder" -G Ninja --log-level=WARNING "${@/#/-D}"
    ninja -C "$folder"
  else
    (cd "$folder" && ninja --quiet | sed '/^ninja: no work to do/d')
  fi
} </dev/null >&2

# run_tests FOLDER [CTEST_ARGUMENT...]
run_tests() {
  ctest --test-dir "$project/$1" -j "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}
