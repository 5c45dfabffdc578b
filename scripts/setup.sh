#!/usr/bin/env bash
# Installs every Debian package the player, its tests and benchmarks need.
# Does nothing when all are present; uses sudo only when not root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools
  qt6-qpa-plugins qt6-wayland libqt6dbus6 libqt6network6 libqt6svg6 qt6-translations-l10n
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev libglib2.0-dev
  gstreamer1.0-tools gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-base-apps
  gstreamer1.0-plugins-ugly gstreamer1.0-plugins-bad gstreamer1.0-libav
  gstreamer1.0-pulseaudio gstreamer1.0-alsa
  fluid-soundfont-gm libfluidsynth-dev libavcodec-dev
  fonts-nanum fonts-liberation2 fontconfig
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format libclang-rt-14-dev
  xvfb xauth xdotool x11-utils imagemagick openbox libxcb1-dev
  pulseaudio pulseaudio-utils sox ffmpeg icecast2
  dbus dbus-bin dbus-x11 xdg-utils pavucontrol appstream
  at-spi2-core python3-pyatspi
  desktop-file-utils shared-mime-info libglib2.0-bin glib-networking
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

# sudo resets the environment: the setting goes on its command line, so that no
# package's questions stop the install
export DEBIAN_FRONTEND=noninteractive
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo env DEBIAN_FRONTEND=noninteractive)

echo "setup: installing ${missing[*]}"
if ! "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
  "${as_root[@]}" apt-get update
  "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
