// Drives the hub's timed-notice board from the frame loop: every 2 s it shows the pending notices on
// this object, every 30 s it checks which timed entries expired (strictly after the limit; the time
// beyond it is dropped). At start it asks for a fresh server time.
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Screens.Service
{
    public class ServiceTicker : MonoBehaviour
    {
        public const float NoticeInterval = 2.0f;
        public const float ExpiryInterval = 30.0f;

        public float expiryTimer;
        public float noticeTimer;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void Start()
        {
            ResetTimers();
            SyncClock();
        }

        public void ResetTimers()
        {
            expiryTimer = 0f;
            noticeTimer = 0f;
        }

        public void SyncClock() { Hub.serverClock.GetClock().SendClientTime(); }

        void Update() { Step(Time.deltaTime); }

        public void Step(float deltaTime)
        {
            expiryTimer += deltaTime;
            noticeTimer += deltaTime;
            if (noticeTimer > NoticeInterval)
            {
                noticeTimer = 0f;
                Hub.expiringItemWatch.ShowExpiredReports(GameObjectGetter());
            }
            if (expiryTimer > ExpiryInterval)
            {
                expiryTimer = 0f;
                Hub.expiringItemWatch.CheckExpired();
            }
        }
    }
}
