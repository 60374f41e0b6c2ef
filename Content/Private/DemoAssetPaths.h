#pragma once

// Where the demo's assets live, as the content and the configuration name them.
#define DEMO_INPUT_DIR "/Game/Input/"
#define DEMO_PATH_IA_LOOK TEXT("/Game/Input/IA_Look.IA_Look")
#define DEMO_PATH_IA_MOVE TEXT("/Game/Input/IA_Move.IA_Move")
#define DEMO_PATH_IA_NAME_HERO TEXT("/Game/Input/IA_NameHero.IA_NameHero")
#define DEMO_PATH_IA_EQUIP TEXT("/Game/Input/IA_EquipWeapon.IA_EquipWeapon")
#define DEMO_PATH_INPUT_CONFIG TEXT("/Game/Input/DA_InputConfig.DA_InputConfig")
#define DEMO_PATH_IMC_KBM TEXT("/Game/Input/IMC_KeyboardMouse.IMC_KeyboardMouse")
#define DEMO_PATH_IMC_GAMEPAD TEXT("/Game/Input/IMC_Gamepad.IMC_Gamepad")
