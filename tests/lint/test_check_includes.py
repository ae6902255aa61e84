import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from check_includes import breaches


class Layers(unittest.TestCase):
    def assert_breaches(self, cases):
        """Each case is a file under src/, what it includes as written, and whether that breaks a
        rule."""
        for name, header, forbidden in cases:
            found = list(breaches(name, f"#include {header}\n"))
            self.assertEqual(bool(found), forbidden, f"{name} including {header}")

    def test_the_simulation_sees_of_what_draws_it_only_the_engines_record_and_its_ports(self):
        cases = (
            ("run/hero/HeroState.cpp", "engine/Engine.h", True),
            ("world/items/PlatformElement.cpp", "engine/Gestures.h", True),
            ("run/CharacterState.cpp", "engine/EngineContextTools.h", True),
            ("world/WorldPhases.cpp", "view/Camera.h", True),
            ("run/GameState.h", "screens/hud/HudWindow.h", True),
            ("run/powerups/PowerUp.h", "ui/BaseButton.h", True),
            ("world/Element.h", "platform/display/Container.h", True),
            ("run/GameStats.cpp", "platform/text/TextField.h", True),
            ("world/ground/Blocks.cpp", "platform/skeleton/Skeleton.h", True),
            ("run/CharacterState.cpp", "engine/EngineContext.h", False),
            ("run/hero/HeroState.cpp", "run/ports/EnginePort.h", False),
            ("world/obstacles/actions/ObstacleActionFire.h", "platform/tween/Tween.h", False),
            ("screens/hud/SecondChanceHud.cpp", "engine/Engine.h", False),
            ("app/layouts/GameLayout.cpp", "engine/Engine.h", False),
        )
        self.assert_breaches((name, f'"{header}"', forbidden) for name, header, forbidden in cases)

    def test_only_the_desktop_sees_the_machines_libraries_and_any_layer_the_plain_ones(self):
        cases = (
            ("app/Quorvel.cpp", "<SDL.h>", True),
            ("platform/display/Painter.cpp", "<GLES2/gl2.h>", True),
            ("platform/core/Json.cpp", "<zstd.h>", True),
            ("progress/SaveManager.cpp", "<openssl/evp.h>", True),
            ("platform/desktop/video/BakedPicture.cpp", "<zstd.h>", False),
            ("platform/desktop/audio/Voice.cpp", "<AL/al.h>", False),
            ("progress/PlayerStatsTypes.cpp", "<fmt/core.h>", False),
            ("platform/display/TextureAtlas.cpp", "<pugixml.hpp>", False),
            ("platform/core/Json.cpp", "<nlohmann/json.hpp>", False),
        )
        self.assert_breaches(cases)


if __name__ == "__main__":
    unittest.main()
