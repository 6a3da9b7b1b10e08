// Switches the sign-in screen's account form between its sign-in mode (the entries and the action
// button serve SignInPanel), its second mode (the registration form, whose action button talks to
// this script) and a third mode that clears the entries and hides the tabs; each mode keeps what was
// typed in it across switches. Also runs the code button's countdown and checks 11-digit numbers.
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.SignIn
{
    public class AccountFormModes : MonoBehaviour
    {
        public const string SignInMessage = "StartSignIn";
        public const string SecondActionMessage = "OnSecondAction";
        public const string ThirdActionMessage = "CheckAccountInput";
        public const string SecondButtonMessage = "ShowSecondMode";
        public const string ThirdButtonMessage = "ShowSignInMode";
        public const string SignInSpriteA = "entry account";
        public const string SignInSpriteB = "entry password";
        public const string SecondSpriteA = "entry phone";
        public const string SecondSpriteB = "entry code";
        public const string CodeButtonSprite = "code button";
        public const string LabelCText = "Sign in";
        public const string LabelBText = "Register";
        public const string ThirdLabelCText = "Check";
        public const string ThirdLabelBText = "Back";
        public const string CountdownSuffix = " s";
        public const int CodeAgainTextId = 9458;
        public const float SignInY = -96f;
        public const float SecondY = -63f;

        public SignInPanel signInPanel;
        public ToggleViewState[] tabs;
        public UITextWidget accountEntry;
        public UIImageWidget imageA;
        public UITextWidget passwordEntry;
        public UIImageWidget imageB;
        public GameObject modeObject;
        public UIImageWidget codeButtonImage;
        public UITextWidget countdownLabel;
        public Component actionButton;
        public UITextWidget labelB;
        public GameObject secondButton;
        public UITextWidget labelC;
        public string savedSignInAccount = string.Empty;
        public string savedSignInPassword = string.Empty;
        public string savedOtherAccount = string.Empty;
        public string savedOtherPassword = string.Empty;
        public Component movable;
        public bool counting;
        public float countdown;

        public void Update() { TickCountdown(Time.deltaTime); }

        public void ShowSignInMode()
        {
            if (tabs != null)
            {
                foreach (ToggleViewState tab in tabs)
                    if (tab != null)
                        tab.GameObjectGetter().active = true;
                if (tabs.Length > 0 && tabs[0] != null)
                    tabs[0].SetChecked(true);
            }
            PointClick(actionButton.GameObjectGetter(), signInPanel.GameObjectGetter(), SignInMessage);
            UsePanelEntries();
            savedOtherAccount = accountEntry.GetText();
            savedOtherPassword = passwordEntry.GetText();
            accountEntry.SetText(savedSignInAccount);
            passwordEntry.SetText(savedSignInPassword);
            passwordEntry.Password = true;
            ShowModeLook(false);
            PointClick(secondButton, GameObjectGetter(), SecondButtonMessage);
            MoveTo(SignInY);
        }

        // The mode's object and faces: the second mode's, or the sign-in's with its second button.
        void ShowModeLook(bool second)
        {
            modeObject.active = second;
            imageA.SetSpriteName(second ? SecondSpriteA : SignInSpriteA);
            imageB.SetSpriteName(second ? SecondSpriteB : SignInSpriteB);
            labelC.SetText(LabelCText);
            labelB.SetText(LabelBText);
            secondButton.active = !second;
        }

        // The tab bar's handler: the same as ShowSignInMode.
        public void OnSignInTab() { ShowSignInMode(); }

        public void ShowSecondMode()
        {
            PointClick(actionButton.GameObjectGetter(), GameObjectGetter(), SecondActionMessage);
            ShowModeLook(true);
            MoveTo(SecondY);
            savedSignInAccount = accountEntry.GetText();
            savedSignInPassword = passwordEntry.GetText();
            accountEntry.SetText(savedOtherAccount);
            passwordEntry.SetText(savedOtherPassword);
            passwordEntry.Password = false;
        }

        public void ShowThirdMode()
        {
            PointClick(actionButton.GameObjectGetter(), signInPanel.GameObjectGetter(), ThirdActionMessage);
            UsePanelEntries();
            savedSignInAccount = accountEntry.GetText();
            savedSignInPassword = passwordEntry.GetText();
            accountEntry.SetText(string.Empty);
            passwordEntry.SetText(string.Empty);
            modeObject.active = false;
            imageA.SetSpriteName(SignInSpriteA);
            imageB.SetSpriteName(SignInSpriteB);
            labelC.SetText(ThirdLabelCText);
            labelB.SetText(ThirdLabelBText);
            if (tabs != null)
                foreach (ToggleViewState tab in tabs)
                    if (tab != null)
                        tab.GameObjectGetter().active = false;
            PointClick(secondButton, GameObjectGetter(), ThirdButtonMessage);
            MoveTo(SignInY);
        }

        // Whole seconds left, then the code button usable again and text 9458.
        public void TickCountdown(float deltaTime)
        {
            if (!counting)
                return;
            countdown -= deltaTime;
            if (countdown >= 0f)
            {
                countdownLabel.SetText(((int)countdown).ToString(System.Globalization.CultureInfo.InvariantCulture) + CountdownSuffix);
                return;
            }
            codeButtonImage.SetSpriteName(CodeButtonSprite);
            var collider = modeObject.GetComponent(typeof(Collider)) as Collider;
            if (collider != null)
                collider.enabled = true;
            counting = false;
            countdownLabel.SetText(ExlTableSet.GetText(CodeAgainTextId));
        }

        public static bool IsElevenDigits(string text)
        {
            if (text == null || text.Length != 11)
                return false;
            foreach (char c in text)
                if (c < '0' || c > '9')
                    return false;
            return true;
        }

        public void QuitGame() { Net.GlobalController.quit(); }

        public void LogText(string text) { Debug.LogMessage("Account form: " + text); }

        public void LogOtherText(string text) { Debug.LogMessage("Account form: " + text); }

        public void OnSecondAction() { }

        public void OnOtherAction() { }

        void UsePanelEntries()
        {
            signInPanel.accountLabel = accountEntry;
            signInPanel.passwordLabel = passwordEntry;
        }

        void MoveTo(float y)
        {
            Transform moved = movable.GameObjectGetter().transform;
            Vector3 position = moved.LocalPositionGetter();
            moved.LocalPositionSetter(new Vector3(position.x, y, position.z));
        }

        static void PointClick(GameObject button, GameObject target, string message)
        {
            var click = button.GetComponent(typeof(UINotifySender)) as UINotifySender;
            if (click == null)
                return;
            click.target = target;
            click.functionName = message;
        }
    }
}
