import java.util.*;

/*
 * ScoreTable: results of a quiz league, team by team.
 */
public class ScoreTable
{
    private List<String> teams = new ArrayList<>();
    private List<int[]> rounds = new ArrayList<>();
    private Map<String, Integer> wins = new HashMap<>();

    public void record(int[] points, String team)
    {
        wins.putIfAbsent(team, 0);
        teams.add(team);
        rounds.add(points.clone());
    }

    public void win(String team)
    {
        wins.merge(team, 1, Integer::sum);
    }

    // teams that score well enough on average go through to the final
    public List<String> finalists(double threshold)
    {
        List<String> chosen = new ArrayList<>();
        for (int t = 0; t < teams.size(); t++)
        {
            int[] scores = rounds.get(t);
            if (scores.length == 0) { continue; }
            int total = 0;
            for (int s : scores) { total += s; }
            double mean = (double) total / scores.length;
            if (mean >= threshold)
            {
                chosen.add(teams.get(t));   // through
            }
        }
        return chosen;
    }

    public String leader()
    {
        String best = null;
        for (Map.Entry<String, Integer> e : wins.entrySet())
            if (best == null || e.getValue() > wins.get(best))
                best = e.getKey();
        return best;
    }
}
