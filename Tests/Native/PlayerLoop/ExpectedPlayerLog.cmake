# Log entries that the player on the sample data makes today because their subsystems are not built
# yet: native functions the game's scripts import, and engine-interface types and methods the
# scripting host looks up. CheckPlayerRun.cmake accepts exactly these (and a test's own EXPECT_LOG);
# the issue that builds a subsystem deletes its lines here.
set(TARNU_EXPECTED_PLAYER_LOG
  "The native function CancelMsg that scripts import from __Internal is not in the executable"
  "The native function HideWebView that scripts import from __Internal is not in the executable"
  "The native function InitFontFace that scripts import from __Internal is not in the executable"
  "The native function InitFreeType that scripts import from __Internal is not in the executable"
  "The native function IosHitHard that scripts import from __Internal is not in the executable"
  "The native function PelloraGameCenter that scripts import from __Internal is not in the executable"
  "The native function PelloraLogOut that scripts import from __Internal is not in the executable"
  "The native function PelloraSDKInit that scripts import from __Internal is not in the executable"
  "The native function PushMsg that scripts import from __Internal is not in the executable"
  "The native function RenderGraph that scripts import from __Internal is not in the executable"
  "The native function SetFontSize that scripts import from __Internal is not in the executable"
  "The native function ShowWebView that scripts import from __Internal is not in the executable"
  "The native function machineName that scripts import from __Internal is not in the executable"
  "Unable to find method BeginGUI in GUIUtility"
  "Unable to find method CallWindowDelegate in GUI"
  "Unable to find method DoSendMouseEvents in SendMouseEvents"
  "Unable to find method EndGUI in GUIUtility"
  "Unable to find method Internal_MakeMasterEventCurrent in Event"
  "Unable to find type TarnuEngine.AnimationEvent"
  "Unable to find type TarnuEngine.AnimationInfo"
  "Unable to find type TarnuEngine.AnimatorStateInfo"
  "Unable to find type TarnuEngine.AnimatorTransitionInfo"
  "Unable to find type TarnuEngine.AssetBundleCreateRequest"
  "Unable to find type TarnuEngine.AssetBundleRequest"
  "Unable to find type TarnuEngine.BoneWeight"
  "Unable to find type TarnuEngine.Event"
)
