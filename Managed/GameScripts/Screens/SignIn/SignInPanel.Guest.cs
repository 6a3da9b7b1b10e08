// The guest route: a guest id bound to the device, registered with the guest service for its key,
// kept in the user-only guest store; each sign-in fetches a login key and signs in with the MD5 of
// the signature format over the key's first characters, the id and the login key. The login carries
// the guest id, never the key. A service that returns no key is asked three times at most, with a
// growing pause, then the route ends with a message.
using System.Collections;
using GameScripts.GameState;
using GameScripts.Screens.Dialogs;
using GameScripts.Screens.SignIn.Guest;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.SignIn
{
    public partial class SignInPanel
    {
        public const string GuestSignatureFormat = "{0}|{1}|{2}";
        public const int GuestKeyCut = 24;
        public const int BoundKeyCut = 10;
        public const int GuestAttempts = 3;
        public const float GuestRetrySeconds = 1f;
        public const int GuestTitleTextId = 3805;
        public const int GuestBodyTextId = 3808;
        public const string GuestConfirmMessage = "ContinueGuestSignIn";
        public const string GuestCancelMessage = "OnGuestDialogClosed";
        public const string GuestDialogPrefabName = "ui/signin/guest dialog";
        public const string GuestUnavailableText = "The guest service is not available.";

        int guestAttemptsMade;

        public void StartGuestSignIn()
        {
            string id, key;
            if (GuestCredentials.TryLoad(out id, out key))
            {
                ContinueGuestSignIn();
                return;
            }
            ShowTwoLineDialog(GuestDialogPrefabName, ExlTableSet.GetText(GuestTitleTextId), ExlTableSet.GetText(GuestBodyTextId),
                              GuestConfirmMessage, GuestCancelMessage);
        }

        public void OnGuestDialogClosed() { }

        public void ContinueGuestSignIn()
        {
            WaitMask.Show(WaitSeconds, true);
            if (GuestCredentials.TryLoad(out guestId, out guestKey))
            {
                SignInAsGuest(guestId, guestKey, GuestKeyCut);
                return;
            }
            guestAttemptsMade = 0;
            RegisterNewGuest();
        }

        void RegisterNewGuest()
        {
            guestAttemptsMade++;
            guestId = GuestAccountService.NewGuestId();
            string id = guestId;
            GuestAccountService.RegisterGuest(Requests, id, key =>
            {
                if (key.Length > 0)
                {
                    guestKey = key;
                    GuestAccountService.ActivateGuest(Requests, id, key);
                    GuestCredentials.Save(id, key);
                    SignInAsGuest(id, key, GuestKeyCut);
                    return;
                }
                if (guestAttemptsMade < GuestAttempts)
                {
                    StartCoroutine(RegisterAgainAfter(GuestRetrySeconds * guestAttemptsMade));
                    return;
                }
                Debug.LogErrorMessage(LogPrefix + "the guest service returned no key after " + GuestAttempts + " attempts");
                WaitMask.Hide();
                GameEventHub.RaiseMessageBox(GuestUnavailableText, MessageBoxKind, MessageBoxStyle);
            });
        }

        IEnumerator RegisterAgainAfter(float seconds)
        {
            yield return new WaitForSeconds(seconds);
            RegisterNewGuest();
        }

        public void OpenGuestBinding()
        {
            bindGuestId = GuestAccountService.NewGuestId();
            GuestAccountService.OpenBindPage(bindGuestId);
        }

        public void FinishGuestBinding()
        {
            string id = bindGuestId;
            if (string.IsNullOrEmpty(id))
                return;
            GuestAccountService.RegisterBoundGuest(Requests, id, key =>
            {
                if (key.Length == 0)
                    return;
                guestId = id;
                guestKey = key;
                GuestCredentials.Save(id, key);
                SignInAsGuest(id, key, BoundKeyCut);
            });
        }

        // The login key, then the sign-in; a key too short for its cut ends the route.
        void SignInAsGuest(string id, string key, int cut)
        {
            if (key.Length < cut)
            {
                Debug.LogErrorMessage(LogPrefix + "the guest key is too short to sign with");
                WaitMask.Hide();
                return;
            }
            GuestAccountService.FetchLoginKey(Requests, id, key, loginKey =>
            {
                if (loginKey.Length == 0)
                {
                    Debug.LogMessage(LogPrefix + "no login key for the guest");
                    return;
                }
                string token;
                if (!TextDigest.TryMd5Hex(string.Format(GuestSignatureFormat, key.Substring(0, cut), id, loginKey), out token))
                    return;
                channelToken = token;
                channelUserId = id;
                BeginGameSignIn();
            });
        }
    }
}
